local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……ははあ。さては、敵の物見だな？');","KWA();","NAM('セスマイア');","MES('任せとけ。気配を消すのは、戦場で嫌ってほ\nど覚えたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('敵じゃありません、お隣さんです！\u3000いいか\nら静かにしてください。');","KWA();","EEN('label9');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()

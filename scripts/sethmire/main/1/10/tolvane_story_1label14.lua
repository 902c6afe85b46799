local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('で、けいさつってのは槍でも持ってるのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('拳銃です。小さな鉄砲みたいなもので、引き\n金を引くと弾が飛び出すんです。');","KWA();","NAM('セスマイア');","MES('鉄砲！？\u3000物騒なもんを、役人一人ひとりが\n腰に下げてるのかよ。');","KWA();","EEN('label15');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()

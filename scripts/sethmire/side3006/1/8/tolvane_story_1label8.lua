local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男');","MES('あ……なんだ、彼氏持ちか。');","KWA();","NAM('男');","MES('失礼しました。');","KWA();","NAM('$OWNER');","NAR('男の人は、そそくさと人混みの中へ姿を消し\nた。');","KWA();","EEN('label9');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()

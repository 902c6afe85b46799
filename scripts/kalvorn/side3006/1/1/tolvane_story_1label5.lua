local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('先月、菓子をもらった者が、その礼をする日\nだそうだよ。');","KWA();","NAM('オルラヴィン');","MES('雑誌に書いてあったんだ。お返しは、三倍が\n相場なんだって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、本当に雑誌が好きだな\nあ)');","KWA();","EEN('label6');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()

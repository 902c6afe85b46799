local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君も、こっちへおいで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、私もですか？');","KWA();","NAM('オルラヴィン');","MES('一人で寝るには、この布団は広すぎるんだ。');","KWA();","NAM('$OWNER');","NAR('ぽんぽん、とオルラヴィンさんが自分の隣を\n叩く。');","KWA();","NAM('オルラヴィン');","MES('ほら。遠慮しないで。');","KWA();","EEN('label15');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()

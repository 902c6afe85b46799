local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(言わんことではない)');","KWA();","NAM('馬');","MES('(倒れる前に、身をひねりおったな。わしの\n目はごまかせぬぞ)');","KWA();","NAM('$OWNER');","NAR('娘を下敷きにせぬよう、主はわざと自分が下\nになったのだ。');","KWA();","NAM('馬');","MES('(まったく、不器用な男よ)');","KWA();","EEN('label20');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()

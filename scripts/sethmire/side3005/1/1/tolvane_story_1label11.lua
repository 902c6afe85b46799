local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('もうすぐバレンタインデーなので、お店にも\nたくさん並んでるんです。');","KWA();","NAM('セスマイア');","MES('ばれんたいん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('二月十四日に、女の人から好きな人へ、チョ\nコを贈る日なんです。');","KWA();","NAM('セスマイア');","MES('へえ。この時代には、そんな日があるのか。');","KWA();","EEN('label12');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()

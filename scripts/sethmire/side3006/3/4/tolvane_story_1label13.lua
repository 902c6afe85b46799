local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……好きだ。誰よりも、君が好きだ。');","KWA();","NAM('$OWNER');","NAR('耳元で、かすれた声がそう言った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの胸の音が、すごく速い)');","KWA();","NAM('セスマイア');","MES('ばれんたいんのときから……いや、もっと前\nから、ずっとだ。');","KWA();","EEN('label14');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()

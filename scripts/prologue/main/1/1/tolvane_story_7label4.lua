local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_sup.png","chara/qk_01_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……$LASTNAME $FIRSTNAME、です。');","KWA();","NAM('？？？');","MES('……聞き慣れぬ響きだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こっちからすれば、この人のほうがよっぽ\nど変わってるんだけど……)');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

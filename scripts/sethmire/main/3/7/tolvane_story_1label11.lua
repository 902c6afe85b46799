local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、榊さんは生きて、この時代にいる。\n本に書いてあったことは、何だったの？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(歴史のほうが、間違っているのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それとも、これから本当になるの……？)');","KWA();","EEN('NULL');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()

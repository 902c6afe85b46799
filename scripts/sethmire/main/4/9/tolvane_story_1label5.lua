local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('座りなさい。');","KWA();","NAM('ゼンブロート');","MES('昼間、エレベーターホールで榊くんと話して\nいたわね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご覧になっていたんですか……？');","KWA();","NAM('ゼンブロート');","MES('仕事を外されたとたん、よその編集部の人間\nに泣きつくなんて。');","KWA();","NAM('ゼンブロート');","MES('恥ずかしいとは思わないの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('泣きついてなんかいません！\u3000榊さんは、心\n配してくださっただけです。');","KWA();","NAM('ゼンブロート');","MES('言い訳は結構よ。');","KWA();","EEN('label6');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの馬は、城にいた頃から共に戦ってきた仲\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうだったんですね。ずっと一緒だったなん\nて。');","KWA();","NAM('タムリゼル');","MES('この世に来てからも、あれだけは変わらず私\nのそばにおりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんの、大事な家族なんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行きます。一緒に行かせてください。');","KWA();","NAM('タムリゼル');","MES('では、上着をお持ちなさい。庭で待っており\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！');","KWA();","NAM('タムリゼル');","MES('日が落ちると、まだ冷えますので。');","KWA();","EEN('label6');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()

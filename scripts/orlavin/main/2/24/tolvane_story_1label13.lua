local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、この車は速いね。外の灯りが、ま\nるで流れ星みたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。オルラヴィンさん、さっきから子ども\nみたいですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('窓に顔をくっつけてると、おでこに跡がつい\nちゃいます。');","KWA();","EEN('label14');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()

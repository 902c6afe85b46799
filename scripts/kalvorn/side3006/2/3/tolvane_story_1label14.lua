local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あと十数える間でいい。待っててくれ！');","KWA();","NAM('セスマイア');","MES('絶対、損はさせねえからさ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。待ってますね。');","KWA();","EEN('label15');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()

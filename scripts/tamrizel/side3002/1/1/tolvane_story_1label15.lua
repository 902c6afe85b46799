local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('返しません。もう七時を過ぎております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……七時って、嘘、目覚ましは……。');","KWA();","NAM('$OWNER');","NAR('あの方の手が枕元を探り、鳴り止んだ目覚ま\nし時計をつかむ。');","KWA();","EEN('label16');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()

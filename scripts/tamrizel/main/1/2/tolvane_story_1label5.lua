local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('読めぬ字が多い。あなたが読み上げなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっと……「今からおよそ四百年前、嵐の夜\nに落雷があり」……。');","KWA();","NAM('タムリゼル');","MES('続けなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(声が、少しだけ震えてる……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('「城は炎に包まれ、一夜にして落ちた」……\nそう書いてあります。');","KWA();","EEN('label6');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おかえりなさいませ。今宵は、ずいぶんと遅\nうございましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('締め切りが近くて……タムリゼルさん、待っ\nていてくれたんですか？');","KWA();","NAM('タムリゼル');","MES('皆が、あなたのお帰りをお待ちしておりまし\nた。これから、集まりを開きます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('集まり、ですか？');","KWA();","EEN('label4');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()

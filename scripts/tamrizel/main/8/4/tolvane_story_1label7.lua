local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたの努力が、正しく報われたのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……？\u3000でも、どこか浮かな\nい顔ですね。何か、あったんですか？');","KWA();","EEN('label8');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それで、原稿はいかがでしたか。');","KWA();","NAM('タムリゼル');","MES('今朝のあなたは、あの書き付けを頼みに、勇\nんで出ていかれた。');","KWA();","NAM('タムリゼル');","MES('編集長とやらに、認められたのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","NAM('タムリゼル');","MES('浮かぬ顔ですね。');","KWA();","NAM('タムリゼル');","MES('何か、ございましたか。');","KWA();","IFA('1','1','1');","IFN('正直に話す','話をそらす','平気なふりをする');","IFT('label3','label4','label5');","IFS();","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()

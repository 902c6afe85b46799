local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……家主。私の握り飯は、いかがですか。正\n直にお答えなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(正直に、って言われても……)');","KWA();","IFA('1','1','1');","IFN('上手です','大きすぎます','形が個性的です');","IFT('label5','label7','label9');","IFS();","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()

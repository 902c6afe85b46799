local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('見張りって……私を、ですか？');","KWA();","NAM('セスマイア');","MES('ああ。今夜は、君の周りに妙な気配がしてた\nからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気配って……。さっきの編集長？)');","KWA();","EEN('label4');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()

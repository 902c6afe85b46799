local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ええ。……あの時と同じくらい、今は、気恥\nずかしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気恥ずかしい、ですか？');","KWA();","NAM('タムリゼル');","MES('あなたの手が、あまりに優しいので。');","KWA();","EEN('label8');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その時、背後でけたたましいブレーキ音と、\n何かがぶつかる鈍い音が響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(な、なに！？\u3000事故……？)');","KWA();","NAM('$OWNER');","NAR('振り返ると、道の真ん中に車が一台止まり、\n人が集まり始めていた。');","KWA();","EEN('label13');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()

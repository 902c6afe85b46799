local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct182.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、そこに立って。波のすぐそば\nに。');","KWA();","NAM('オルラヴィン');","MES('……これで、君の顔を忘れずにいられる。');","KWA();","NAM('オルラヴィン');","MES('僕は、君に会えて本当に幸せだった。');","KWA();","NAM('$OWNER');","NAR('夜の海で、あの人はそう言って笑っていた。');","KWA();","NAM('$OWNER');","NAR('あの時にはもう、別れを決めていたのかもし\nれない。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()

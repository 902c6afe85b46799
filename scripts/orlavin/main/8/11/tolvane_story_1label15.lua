local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('信号が青に変わり、人波が動き出す。');","KWA();","NAM('$OWNER');","NAR('俺はその流れに乗って、いつもの一日へと歩\nき出した。');","KWA();","EEN('NULL');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()

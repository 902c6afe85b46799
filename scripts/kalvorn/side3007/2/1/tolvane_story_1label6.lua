local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あいたっ……！');","KWA();","NAM('$OWNER');","NAR('袋を片手に戻ってきたカルヴォルンさんに、\nまた扇の先でおでこをぱちんと叩かれた。');","KWA();","EEN('label7');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()

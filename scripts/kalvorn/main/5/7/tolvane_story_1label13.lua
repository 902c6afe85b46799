local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございました。タムリゼルさんの\n命を、取らないでくれて。');","KWA();","EEN('label14');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()

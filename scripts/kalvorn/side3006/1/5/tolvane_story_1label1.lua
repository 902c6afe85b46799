local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関へ下りていくと、戸口の前に、見慣れな\nい背中があった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました、カルヴォルンさん……。');","KWA();","EEN('label2');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()

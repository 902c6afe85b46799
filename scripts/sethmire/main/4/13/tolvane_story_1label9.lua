local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝食の席には、久しぶりにオルラヴィンさん\nとタムリゼルさんの顔がそろった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(三人だけでも、誰かと食べる朝ごはんはお\nいしいな)');","KWA();","EEN('label10');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()

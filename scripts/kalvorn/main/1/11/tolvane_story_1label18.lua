local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……私、キスされてる……！)');","KWA();","IFA('1','1','1');","IFN('突き飛ばす','じっと動かない','睨み返す');","IFT('label19','label21','label23');","IFS();","EEN('NULL');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()

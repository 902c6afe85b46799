local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。今時分、何をしておられるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('た、タムリゼルさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと、喉が渇いて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この甘い匂い、ごまかしきれない……！)');","KWA();","EEN('label8');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()

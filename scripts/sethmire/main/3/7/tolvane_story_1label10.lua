local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct201.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(学生の頃に読んだ本に、榊蓮司という名前\nがあった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(謀反の疑いをかけられて、幼なじみの手で\n討たれた軍師――)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その幼なじみの名は、桐セスマイア)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()

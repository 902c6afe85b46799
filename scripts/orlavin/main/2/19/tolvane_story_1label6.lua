local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct145.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(嵐の夜に消えた、四人の家臣の言い伝え)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その四人が、今はうちで一緒に暮らしてい\nるなんて……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この特集が、みんなを元の時代に帰す手が\nかりになるかもしれない)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()

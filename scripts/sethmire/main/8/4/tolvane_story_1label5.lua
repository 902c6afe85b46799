local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct227.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(兜……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この傷、この紐。初めて会った夜に、セス\nマイアさんがかぶっていた兜だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、これだけがここに……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()

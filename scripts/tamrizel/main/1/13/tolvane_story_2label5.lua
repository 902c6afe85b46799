local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct106.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('食器を片づけようと椅子から立ち上がった、\nその時だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……？\u3000目の前が、かすんで……)');","KWA();","NAM('$OWNER');","NAR('足元がふわりと揺れて、台所の灯りがにじん\nでいく。');","KWA();","EEN('label6');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()

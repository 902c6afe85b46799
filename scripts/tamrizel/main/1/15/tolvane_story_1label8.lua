local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e1_3.jpg"],"sounds":["sound/qk_04_01_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('動かないでください。まだ上から落ちてくる\nかもしれません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()

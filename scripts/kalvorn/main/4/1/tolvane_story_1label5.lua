local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct35.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('$FIRSTNAME、お前はその書き物に、己の言葉を\nひとつでも入れたか。');","KWA();","NAM('カルヴォルン');","MES('借り物の刀で勝てる戦はない。');","KWA();","EEN('label6');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()

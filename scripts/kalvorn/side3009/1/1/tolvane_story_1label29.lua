local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりの消えた家の上に、薄い春の星が、ひ\nとつふたつと瞬いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おやすみなさい、カルヴォルンさん)');","KWA();","NAM('$OWNER');","NAR('屋根裏の窓の内側で、私はあの人の腕の中、\nいつの間にか眠りに落ちていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()

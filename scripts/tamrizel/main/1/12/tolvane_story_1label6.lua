local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('材料は全部、冷蔵庫にあるものです。好きに\n調べてください。');","KWA();","NAM('$OWNER');","NAR('私はエプロンを着けて、卵と玉ねぎを取り出\nした。');","KWA();","EEN('label7');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい、皆さんにひとつずつ。');","KWA();","NAM('$OWNER');","NAR('私は一人ひとりに、リボンのかかった小箱を\n手渡していった。');","KWA();","EEN('NULL');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()

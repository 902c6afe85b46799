local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('休日の午後。駅前の大通りは、買い物客でに\nぎわっていた。');","KWA();","NAM('$OWNER');","NAR('手には、ホームセンターで買った園芸用品の\n袋が揺れている。');","KWA();","NAM('$OWNER');","NAR('重たいほうの袋は、オルラヴィンさんが当た\nり前のように持ってくれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重くないですか？\u3000やっぱり、半分持ちます\nよ。');","KWA();","EEN('label3');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは新しい半紙を文机に広げる\nと、筆を私に差し出した。');","KWA();","NAM('$OWNER');","NAR('断る理由を探してみたけれど、真剣なまなざ\nしに、何も言えなかった。');","KWA();","NAM('$OWNER');","NAR('私はその隣に正座して、おそるおそる筆を受\nけ取った。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('慌てて辺りを見回すと、見慣れない机と、窓\nの外に庭の木が見えた。');","KWA();","NAM('$OWNER');","NAR('私の部屋の窓から、庭の木はこんなふうには\n見えない。');","KWA();","EEN('label11');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()

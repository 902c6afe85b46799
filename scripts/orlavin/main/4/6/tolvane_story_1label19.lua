local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そんなに？\u3000何が楽しかったの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('街を歩いて、新しい企画の種を探していたん\nです。');","KWA();","EEN('label20');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f19c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('けれど、本当の理由は、もっと単純なもので\nした。');","KWA();","NAM('タムリゼル');","MES('城へ帰る己の姿を思い描いても、隣にあなた\nがいない。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは一歩、私のほうへ踏み出し\nた。');","KWA();","EEN('label7');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()

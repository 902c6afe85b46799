local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今夜は月がきれいだよ。見た？\u3000縁側から、\nよく見えるんだ。');","KWA();","NAM('オルラヴィン');","MES('よかったら、僕と一緒にお酒を飲まない？');","KWA();","NAM('$OWNER');","NAR('見れば、オルラヴィンさんはいつの間にか徳\n利と杯を二つ、手にしていた。');","KWA();","EEN('label9');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんの顔が、ゆっくりと近づい\nてくる。');","KWA();","NAM('$OWNER');","NAR('居間の時とも、今朝とも違う。揺らぎも、扉\nを叩く音も、もうやってこない。');","KWA();","NAM('$OWNER');","NAR('吐息が触れ合うほどの距離で、その瞳が、私\nだけを映していた。');","KWA();","EEN('label8');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('交差点を渡りきって、私たちは駅前の大通り\nを歩き出した。');","KWA();","NAM('$OWNER');","NAR('並んで歩くと、カルヴォルンさんの背の高さ\nを、あらためて実感する。');","KWA();","EEN('label2');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()

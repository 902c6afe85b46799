local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct02.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――約束の日まで、あと一日。');","KWA();","NAM('$OWNER');","NAR('台風は予報より早く近づき、街は朝から激し\nい雨に叩かれていた。');","KWA();","NAM('$OWNER');","NAR('それでも、ブランドとの打ち合わせは予定ど\nおりだった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()

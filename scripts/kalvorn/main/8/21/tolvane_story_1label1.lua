local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('馬');","MES('ヒヒーン！');","KWA();","NAM('$OWNER');","NAR('私たちを乗せた馬は、朝の野を風のように駆\nけ抜けていく。');","KWA();","NAM('$OWNER');","NAR('しがみついた背中は、嵐の夜に抱き寄せられ\nた胸と同じくらい温かかった。');","KWA();","EEN('label2');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":["sound/qk_03_04_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('城にいた頃は、眠れない夜が多かった。広い\n部屋に、一人きりでね。');","KWA();","NAM('オルラヴィン');","MES('願っても叶わないことがあるって、子どもの\n頃にはもう気づいていた。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

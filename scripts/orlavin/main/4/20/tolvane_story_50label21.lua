local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":["sound/qk_03_04_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('でもね、君に会って、初めて運命に感謝した\nよ。');","KWA();","NAM('オルラヴィン');","MES('嵐の夜に君の家へ落ちたのは、きっとこのた\nめだったんだって。');","KWA();","NAM('$OWNER');","NAR('額を寄せたまま、甘くささやかれた。');","KWA();","STO('0');","EEN('label22');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

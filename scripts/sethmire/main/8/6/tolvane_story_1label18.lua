local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_4.jpg"],"sounds":["sound/qk_02_07SH_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('俺は、ここで生きる。君のそばで。……それ\nでも、いいか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私……。');","KWA();","NAM('$OWNER');","NAR('胸がいっぱいで、言葉にならない。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんはまっすぐに私を見つめて、\n答えを待っている。');","KWA();","NAM('$OWNER');","NAR('私は――。');","KWA();","IFA('1','1','1');","IFN('おかえりなさい','ずっと待ってた','もう離さない');","IFT('label19','label20','label21');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()

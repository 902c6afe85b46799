local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct29.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('子どもの頃から、お洋服の雑誌を眺めるのが\n大好きで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつか自分の手で、ああいう華やかな誌面を\n作りたいって思ってました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、今の出版社に入ったんです。');","KWA();","EEN('label3');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()

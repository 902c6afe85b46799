local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(台風……。四人が来た、あの夜と同じ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、ゆうべはお風呂を沸かし\nてくれたあと、すぐ部屋に戻っちゃったな)');","KWA();","NAM('$OWNER');","NAR('冷めかけたお味噌汁をすすりながら、私はテ\nレビの画面をぼんやりと見つめていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()

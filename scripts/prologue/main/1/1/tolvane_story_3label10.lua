local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct09.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('榊');","MES('敵の大軍に囲まれ、城は落ちる寸前だった。\nそこへ、ものすごい大嵐が来た。');","KWA();","NAM('榊');","MES('雷が天守に落ちて、夜が明けたら四人の姿は\nどこにもなかった……って話。');","KWA();","NAM('$OWNER');","NAR('榊さんの語る光景が、夢で見た広間に重なっ\nていく。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
